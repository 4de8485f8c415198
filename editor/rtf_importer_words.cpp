// What the known control words do to the style stack and the text, and how
// a run is handed on.
#include "editor/rtf_importer.h"

#include "platform/classes/char_set.h"
#include "platform/classes/code_page.h"
#include "platform/classes/text_utils.h"

#include <algorithm>

namespace {

constexpr Integer MinPoints = 1;
constexpr Integer MaxPoints = 1638;

// The value of the digits Text starts with, saturating far above the
// largest size.
Integer LeadingNumber(std::string_view Text)
{
    Integer value = 0;
    for (char c : Text) {
        if (c < '0' || c > '9')
            break;
        value = std::min(value * 10 + (c - '0'), MaxPoints * 100);
    }
    return value;
}

} // namespace

void TRtfImporter::EmitInNewLook(std::string_view Text)
{
    const TImportRecord& level = Top();
    EmittedFont = level.Font;
    EmittedKey = level.LookKey();
    // Field by field: a record built whole and copied made the processor
    // wait on its own stores.
    const TRtfFont* font = level.Font ? level.Font : FirstFont();
    const Integer size = level.Size < 0 ? 12 : level.Size;
    const TColor color = level.Color < 0 ? clBlack : level.Color;
    // Runs mostly come in few looks: the font is told only what changed
    // (reading a font table forgets the last look).
    TFont* out = Target->GetFont();
    const bool all = !HasEmitted;
    if (all || font != Emitted.Font) {
        out->SetName(font ? font->Name : std::string());
        out->SetCharset(font ? font->Charset : DEFAULT_CHARSET);
        Emitted.Font = font;
    }
    if (all || size != Emitted.Size) {
        out->SetSize(size);
        Emitted.Size = size;
    }
    if (all || color != Emitted.Color) {
        out->SetColor(color);
        Emitted.Color = color;
    }
    if (all || level.Style != Emitted.Style) {
        out->SetStyle(level.Style);
        Emitted.Style = level.Style;
    }
    HasEmitted = true;
    Target->DoParseText(Text, level.BackColor);
}

void TRtfImporter::SetStyle(TFontStyle Style, bool On)
{
    TImportRecord& level = Top();
    level.Style = On ? level.Style + TFontStyles{Style} : level.Style - TFontStyles{Style};
}

void TRtfImporter::KnownWord()
{
    TDCRtfParser& parser = GetParser();
    const Integer word = parser.GetWordIndex();
    if (word == rwFs)
        FontSize();
    else
        parser.SetSourcePos(WordAt(word, parser.GetSourcePos()));
}

const char* TRtfImporter::WordAt(Integer Word, const char* P)
{
    TDCRtfParser& parser = GetParser();
    const bool off = P != parser.GetTextEnd() && *P == '0';
    Integer n = 0;
    const char* end = parser.ParameterAt(P, n);
    const bool given = end != P;
    WordEnd = end;
    if (Word == rwU && given) {
        // Unicode steps over the blank that ends the word with the stand-ins.
        parser.SetSourcePos(end);
        Unicode(n);
        return parser.GetSourcePos();
    }
    DoWord({Word, n, off, given});
    return parser.LoneDelimiterEnd(end);
}

void TRtfImporter::DoWord(const TWordStep& Step)
{
    LastStep = Step;
    const Integer n = Step.N;
    const bool off = Step.Off;
    const auto& colors = GetColorTable();
    const bool inColors = Step.Given && n >= 0 && static_cast<size_t>(n) < colors.size();
    switch (Step.Word) {
    case rwB:
        SetStyle(fsBold, !off);
        break;
    case rwI:
        SetStyle(fsItalic, !off);
        break;
    case rwUl:
        SetStyle(fsUnderline, !off);
        break;
    case rwStrike:
        SetStyle(fsStrikeOut, !off);
        break;
    case rwUlnone:
        SetStyle(fsUnderline, false);
        break;
    case rwPlain: {
        TImportRecord& level = Top();
        level.Font = FirstFont();
        level.Size = 12;
        level.Color = 0;
        level.Style = TFontStyles();
        break;
    }
    case rwF:
    case rwPnf:
        if (const TRtfFont* font = Step.Given ? FindFont(n) : nullptr; font && !font->Name.empty())
            Top().Font = font;
        break;
    case rwCf:
        if (inColors)
            Top().Color = colors[static_cast<size_t>(n)];
        break;
    case rwHighlight:
        Top().BackColor = inColors && !(n == 0 && colors[0] == 0) ? colors[static_cast<size_t>(n)] : -1;
        break;
    case rwTab:
    case rwCell:
        Emit("\t");
        break;
    case rwLine:
    case rwPar:
    case rwRow:
        Emit("\r\n");
        break;
    case rwLquote:
    case rwRquote:
        Emit("'");
        break;
    case rwEndash:
        Emit("-");
        break;
    case rwFs:
        Top().Size = n;
        break;
    default:
        break;
    }
}

// "\fs" takes the token after it as its size in half-points.
void TRtfImporter::FontSize()
{
    TDCRtfParser& parser = GetParser();
    if (const char* digits = SizeDigitsEnd(parser.GetSourcePos())) {
        parser.SetSourcePos(SizeAt(parser.GetSourcePos(), digits));
        return;
    }
    Integer points = 12;
    if (IsAsciiDigit(parser.NextChar())) {
        // A number with a fraction or an exponent is one token.
        parser.NextToken();
        points = LeadingNumber(parser.TokenText()) / 2;
    } else {
        parser.PushState();
        const Integer token = parser.NextToken();
        const std::string_view text = parser.TokenText();
        bool taken = true;
        if (token == rtInteger || token == rtFloat)
            points = LeadingNumber(text) / 2;
        else if (token == rtText && text == "-")
            points = 72;
        else
            taken = false;
        parser.PopState();
        // Anything else stays for the reader: a brace taken here would
        // unbalance the groups.
        if (taken)
            parser.NextToken();
    }
    Top().Size = std::clamp(points, MinPoints, MaxPoints);
    WordEnd = parser.GetSourcePos();
    parser.SkipLoneDelimiter();
}

const char* TRtfImporter::SizeDigitsEnd(const char* P) const
{
    const char* const end = GetText().data() + GetText().size();
    if (P == end || !IsAsciiDigit(*P))
        return nullptr;
    while (P != end && IsAsciiDigit(*P))
        ++P;
    return P != end && (*P == '.' || *P == 'e' || *P == 'E') ? nullptr : P;
}

const char* TRtfImporter::SizeAt(const char* P, const char* Digits)
{
    DoWord({rwFs, std::clamp(LeadingNumber({P, static_cast<size_t>(Digits - P)}) / 2, MinPoints, MaxPoints)});
    WordEnd = Digits;
    return GetParser().LoneDelimiterEnd(Digits);
}

void TRtfImporter::Unicode(Integer N)
{
    const Integer unit = N < 0 ? N + 65536 : N;
    const char16_t wide = static_cast<char16_t>(unit);
    char bytes[2] = {'?', '\0'};
    const Integer length = unit >= 0 && unit <= 0xFFFF
                               ? WideCharToMultiByte(CP_ACP, 0, &wide, 1, bytes, sizeof bytes, nullptr, nullptr)
                               : 0;
    Emit(std::string_view(bytes, length > 0 ? static_cast<size_t>(length) : 1));
    // The stand-ins for readers without Unicode follow the blank that ends
    // the word: as many characters as "\uc" said, a "\'hh" escape counting
    // as one. Only they are dropped: a brace or a control word ends them
    // early, and the text after them is read as usual.
    TDCRtfParser& parser = GetParser();
    const char* p = parser.GetSourcePos();
    const char* const end = parser.GetTextEnd();
    if (p != end && *p == ' ')
        ++p;
    for (Integer left = Top().StandIns; left > 0 && p != end;) {
        parser.SetSourcePos(p);
        if (*p == '\r' || *p == '\n') {
            p = parser.LineEndAt(p);
            continue;
        }
        if (parser.AtCharEscape())
            p += 4;
        else if (TDCRtfParser::IsStop(*p))
            break;
        else
            ++p;
        --left;
    }
    parser.SetSourcePos(p);
}
