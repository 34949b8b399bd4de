/*
 * Gives the dialog resource of the track data tab its number.
 */
#pragma once

#define IDD_STYLE_TRACKS 140
