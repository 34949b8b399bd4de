/*
 * Ties the class ids of filter and page to their names and creating functions.
 */
#include "Kalvex/ui/KalvexPropPage.h"
#include "shared/ComServer.h"

constinit const ComServer kComServer{
    .filter = {CKalvex::kClassId, "Trolvane Midi Plug-Ins Kalvex", CreateObject<CKalvex>},
    .page = {CKalvex::kPageClassId, "Trolvane Midi Plug-Ins Kalvex Property Page", CreateObject<CKalvexPropPage>},
};
