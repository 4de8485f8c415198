// Type information of the controls' enumerations, for the published
// properties of controls and forms.
#pragma once

#include "platform/classes/typinfo.h"
#include "platform/classes/control.h"

PUBLISH_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)
PUBLISH_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
