/*
 * Builds a fresh context, filter and track, in that order, for each test.
 */
#pragma once

#include <gmock/gmock.h>

#include "Kalvex/Kalvex.h"
#include "tests/host/Track.h"

struct KalvexTest : testing::Test {
    host::Context context;
    com::Ptr<CKalvex> filter = com::Make<CKalvex>();
    host::Track track{com::Ptr<IUnknown>{filter->Unknown()}, context};
};
