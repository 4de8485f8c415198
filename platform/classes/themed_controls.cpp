/*
 * Publishes the ThemeEngine property for each themed control class the header declares. One macro
 * is expanded per class, so every table holds the same single entry with the same getter and
 * setter names.
 */
#include "platform/classes/themed_controls.h"

#define THEMED_PUBLISHED(Name)                                               \
    BEGIN_PUBLISHED(Name)                                                    \
        PROPERTY(ThemeEngine, GetThemeEngine, SetThemeEngine),               \
    END_PUBLISHED

THEMED_PUBLISHED(TTeButton)
THEMED_PUBLISHED(TTeThemeCheckBox)
THEMED_PUBLISHED(TTeRadioButton)
THEMED_PUBLISHED(TTeGroupBox)
THEMED_PUBLISHED(TTeRadioGroup)
THEMED_PUBLISHED(TTeEdit)
THEMED_PUBLISHED(TTeListBox)
THEMED_PUBLISHED(TKsCustomTabControl)
THEMED_PUBLISHED(TKsCustomTabSheet)

#undef THEMED_PUBLISHED
