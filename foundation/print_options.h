// What an editor print job does: wrap long lines, keep colours, print only
// the selected lines, a header with title and page number, line numbers,
// syntax styles, and a progress form.
#pragma once

#include "platform/classes/set.h"
#include "platform/classes/typinfo.h"

enum TDCPrintOption { poWrapLines, poInColor, poPrintSel, poPrintHeader, poLineNumbers, poPrintSyntax, poShowProgress };
using TDCPrintOptions = TSet<TDCPrintOption>;

PUBLISH_ENUM(TDCPrintOption, poWrapLines, poInColor, poPrintSel, poPrintHeader, poLineNumbers, poPrintSyntax,
             poShowProgress)
