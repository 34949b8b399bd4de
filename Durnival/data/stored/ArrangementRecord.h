// An arrangement as projects and ".arr" files hold it. Reading and writing touch no library and need no lock.
#pragma once

#include "Durnival/data/Arrangement.h"
#include "Durnival/data/stored/RecordBasics.h"

/// An event that names its style, preset or phrase style instead of pointing at it.
struct StoredEvent {
    TBandStrg event;
    std::string member;

    bool operator==(const StoredEvent&) const = default;
};

using StoredArrangement = std::vector<StoredEvent>;

void WriteArrangement(StreamRef stream, const StoredArrangement& stored);
/// Passes over events of a type that `version` does not know.
StoredArrangement ReadArrangement(StreamRef stream, int version);

/// Leaves out hidden events, and those whose style or arpeggio pattern has no file to be found in again. An event
/// without a resolution gets the host's. [lock held]
StoredArrangement CaptureArrangement(const Arrangement& arrangement, int hostResolution);

/// Events whose member is not loaded are appended to `dropped` instead. [lock held]
Arrangement BindArrangement(const StoredArrangement& stored, StoredArrangement& dropped);

/// A message box for each. [no lock held]
void ReportDroppedEvents(const StoredArrangement& dropped);
