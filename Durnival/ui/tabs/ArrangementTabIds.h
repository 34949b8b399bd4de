/*
 * Gives the dialog template of the arrangement tab its resource number.
 */
#pragma once

#define IDD_ARRANGEMENT 138
