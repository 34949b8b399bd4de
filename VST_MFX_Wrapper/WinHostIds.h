/*
 * Defines one numeric identifier as a macro, which has no type.
 */
#pragma once

#define IDD_WIN_HOST 2000
