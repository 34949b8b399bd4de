/*
 * Holds the dialog number that CStyleEvents hands to its base class.
 */
#pragma once

#define IDD_STYLE_EVENTS 142
