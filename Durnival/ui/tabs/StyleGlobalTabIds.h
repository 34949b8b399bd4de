/*
 * Holds the dialog number that CStyleGlobal hands to its base class.
 */
#pragma once

#define IDD_STYLE_GLOBAL 139
