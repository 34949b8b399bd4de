// Events in words, for the log and for information boxes.
#pragma once

#include <string>

#include "shared/EventList.h"

std::string DescribeEvent(const MfxEvent& event);

void LogEventList(const char* prefix, const EventList& list);

/// Message boxes without owner, captioned "INFO".
void ShowInfoBox(const std::string& text);
void ShowEventInfo(const MfxEvent& event);
