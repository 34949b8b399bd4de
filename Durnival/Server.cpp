#include "Durnival/engine/Durnival.h"
#include "shared/ComServer.h"

namespace {

com::Ptr<IUnknown> CreateNoPage() {
    throw Failure{"There is no property page yet"};
}

}  // namespace

constinit const ComServer kComServer{
    .filter = {CDurnival::kClassId, "Trolvane Midi Plug-Ins Durnival", CreateObject<CDurnival>},
    .page = {CDurnival::kPageClassId, "Trolvane Midi Plug-Ins Durnival Property Page", CreateNoPage},
    .threadingModel = "Both",
};
