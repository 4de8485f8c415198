// The two seams between a syntax scheme and what lies outside it: the
// parser that owns the scheme, and the global editor options whose text
// styles a scheme may follow. Both are optional.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/font.h"

#include <string_view>

class TDefAttrItem;

// What a scheme and a default attribute ask of the parser that owns them.
class ISchemeParserLink {
public:
    virtual TDefAttrItem* GetDefaultAttr() const = 0;
    // Compiles the parser's scheme and resets its parse state.
    virtual void CompileScheme() = 0;
    // Recomputes the attributes' fonts and tells the parser's listeners.
    virtual void FontsChanged() = 0;

protected:
    ~ISchemeParserLink() = default;
};

// One global text style as a scheme attribute uses it.
struct TSchemeStyle {
    TColor FontColor = clWindowText;
    TFontStyles FontStyle;
    TColor BackColor = clWindow;
    // The style paints on the editor's own colour rather than BackColor.
    bool UseControlColor = true;
};

// The global editor options as schemes see them: the editor font and colour
// and the text styles by name.
class ISchemeStyleSource {
public:
    virtual const TFont& GetFont() const = 0;
    virtual TColor GetColor() const = 0;
    virtual bool FindStyle(std::string_view Name, TSchemeStyle& Style) const = 0;

protected:
    ~ISchemeStyleSource() = default;
};

// The process-wide style source; nil until the editor options install one,
// and then every style lookup fails and the built-in defaults hold.
ISchemeStyleSource* GetSchemeStyleSource();
void SetSchemeStyleSource(ISchemeStyleSource* Source);
