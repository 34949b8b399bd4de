/*
 * Describes the filter and its property page to the COM server code, each with class id, name and
 * creator.
 */
#include "Durnival/ui/DurnivalPropPage.h"
#include "shared/ComServer.h"

constinit const ComServer kComServer{
    .filter = {CDurnival::kClassId, "Trolvane Midi Plug-Ins Durnival", CreateObject<CDurnival>},
    .page = {CDurnival::kPageClassId, "Trolvane Midi Plug-Ins Durnival Property Page", CreateObject<CDurnivalPropPage>},
    .threadingModel = "Both",
};
