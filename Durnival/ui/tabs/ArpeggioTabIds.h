/*
 * Gives the dialog template of the arpeggio tab its resource number.
 */
#pragma once

#define IDD_ARPEGGIO_EDIT 151
