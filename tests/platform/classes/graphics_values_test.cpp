/*
 * Tests the values held by fonts, font styles, pens and brushes: their defaults, the conversion
 * between point size and pixel height, and when OnChange fires. It also covers Assign between
 * graphics objects, the sharing of the system font handle, and the lookup between charset numbers
 * and their names.
 */
#include "platform/classes/brush.h"
#include "platform/classes/exception.h"
#include "platform/classes/font.h"
#include "platform/classes/pen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts OnChange calls of the graphics object it is bound to.
struct ChangeCounter {
    int Count = 0;
    void Changed(TObject*) { ++Count; }
    // The event is bound to this counter, so the counter is declared beside the object it watches
    // and stays in scope while that object can fire.
    TNotifyEvent Event() { return TNotifyEvent::Bind<&ChangeCounter::Changed>(this); }
};

} // namespace

TEST(Font, DefaultsAndSizeHeightAt96Dpi)
{
    TFont font;
    EXPECT_EQ(font.GetName(), "MS Sans Serif");
    EXPECT_EQ(font.GetSize(), 8);
    EXPECT_EQ(font.GetHeight(), -11);
    EXPECT_EQ(font.GetColor(), clWindowText);
    EXPECT_TRUE(font.GetStyle().Empty());
    EXPECT_EQ(font.GetCharset(), DEFAULT_CHARSET);
    EXPECT_EQ(font.GetPitch(), fpDefault);

    struct Row {
        int size, height;
    };
    // Height is minus the size times 96 / 72, rounded. For example, 8 * 96 / 72 = 10.67 gives -11.
    // Going back, 11 * 72 / 96 = 8.25 gives 8, so each row converts both ways.
    const Row rows[] = {{8, -11}, {10, -13}, {9, -12}, {12, -16}, {72, -96}};
    for (const Row& r : rows) {
        font.SetSize(r.size);
        EXPECT_EQ(font.GetHeight(), r.height) << r.size;
        font.SetHeight(r.height);
        EXPECT_EQ(font.GetSize(), r.size) << r.height;
    }
    font.SetHeight(16);  // a cell height reads as a negative size
    // 16 * 72 / 96 = 12, and it is given back negated.
    EXPECT_EQ(font.GetSize(), -12);
}

TEST(Font, OnChangeOnlyOnARealChange)
{
    TFont font;
    ChangeCounter counter;
    font.OnChange = counter.Event();
    // Each of these setters is given the value the font already holds, so none of them counts as a
    // change.
    font.SetSize(8);
    font.SetHeight(-11);
    font.SetName("MS Sans Serif");
    font.SetColor(clWindowText);
    font.SetStyle({});
    font.SetCharset(DEFAULT_CHARSET);
    font.SetPitch(fpDefault);
    EXPECT_EQ(counter.Count, 0);
    font.SetSize(10);
    font.SetName("Courier New");
    font.SetStyle({fsBold, fsItalic});
    // The same two styles in another order form an equal set, so only the first SetStyle counts;
    // the fourth change is the pitch.
    font.SetStyle({fsItalic, fsBold});
    font.SetPitch(fpFixed);
    EXPECT_EQ(counter.Count, 4);
}

TEST(Font, AssignCopiesEverythingAndReportsOnce)
{
    TFont source;
    source.SetName("Courier New");
    source.SetSize(10);
    source.SetColor(clGray);
    source.SetStyle({fsItalic});
    source.SetCharset(ANSI_CHARSET);
    source.SetPitch(fpFixed);
    TFont copy;
    ChangeCounter counter;
    copy.OnChange = counter.Event();
    // Six properties differ, yet the copy reports a single change.
    copy.Assign(&source);
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(copy.GetName(), "Courier New");
    EXPECT_EQ(copy.GetHeight(), -13);
    EXPECT_EQ(copy.GetColor(), clGray);
    EXPECT_EQ(copy.GetStyle(), TFontStyles{fsItalic});
    EXPECT_EQ(copy.GetCharset(), ANSI_CHARSET);
    EXPECT_EQ(copy.GetPitch(), fpFixed);
    // When every value already matches, Assign reports nothing.
    copy.Assign(&source);
    EXPECT_EQ(counter.Count, 1);
    TPen pen;
    // A pen is not a font, so the copy throws EConvertError.
    EXPECT_THROW(copy.Assign(&pen), EConvertError);
}

// The handle is kept between changes, and every change that reaches the
// system's font gives the handle of the font it now describes.
TEST(Font, TheHandleFollowsEveryChange)
{
    TFont font;
    font.SetName("Courier New");
    font.SetSize(10);
    const HFONT plain = font.GetHandle();
    ASSERT_NE(plain, HFONT(0));
    EXPECT_EQ(font.GetHandle(), plain);
    font.SetColor(clRed);
    EXPECT_EQ(font.GetHandle(), plain) << "the colour is not the system's font";
    TFont other;
    // Each change starts from a fresh copy of font, so every handle is compared with plain for one
    // change alone.
    const auto changes = [&](const std::function<void(TFont&)>& Change) {
        other.Assign(&font);
        Change(other);
        return other.GetHandle();
    };
    EXPECT_NE(changes([](TFont& f) { f.SetStyle({fsBold}); }), plain);
    EXPECT_NE(changes([](TFont& f) { f.SetSize(12); }), plain);
    EXPECT_NE(changes([](TFont& f) { f.SetName("Arial"); }), plain);
    // Back where it began: the same handle as before.
    other.Assign(&font);
    EXPECT_EQ(other.GetHandle(), plain);
    // A printer's resolution keeps the point size in more pixels.
    other.SetPixelsPerInch(600);
    EXPECT_NE(other.GetHandle(), plain);
    TFont fresh;
    fresh.SetName("Courier New");
    fresh.SetSize(10);
    // A separate font with the same name and size gets the very same handle, so handles are shared
    // by description.
    EXPECT_EQ(fresh.GetHandle(), plain);
}

TEST(Font, CharsetNames)
{
    std::string ident;
    ASSERT_TRUE(CharsetToIdent(DEFAULT_CHARSET, ident));
    EXPECT_EQ(ident, "DEFAULT_CHARSET");
    TFontCharset charset = 0;
    // The name lookup ignores case.
    ASSERT_TRUE(IdentToCharset("oem_charset", charset));
    EXPECT_EQ(charset, OEM_CHARSET);
    EXPECT_FALSE(IdentToCharset("NO_CHARSET", charset));
    // 3 has no name in the table, so the lookup fails.
    EXPECT_FALSE(CharsetToIdent(3, ident));
}

TEST(FontStyles, SetOperations)
{
    TFontStyles s{fsBold};
    s.Include(fsStrikeOut);
    EXPECT_TRUE(s.Contains(fsStrikeOut));
    EXPECT_FALSE(s.Contains(fsItalic));
    // Bold is bit 0 and strike-out is bit 3; italic turns out to be bit 1, as the 0b1011 below
    // shows.
    EXPECT_EQ(s.Bits(), 0b1001u);
    // Minus is set difference, times is intersection and plus is union.
    EXPECT_EQ(s - TFontStyles{fsBold}, TFontStyles{fsStrikeOut});
    EXPECT_EQ(s * TFontStyles({fsBold, fsItalic}), TFontStyles{fsBold});
    EXPECT_EQ(s + TFontStyles{fsItalic}, TFontStyles::FromBits(0b1011));
    s.Exclude(fsBold);
    s.Exclude(fsStrikeOut);
    EXPECT_TRUE(s.Empty());
}

TEST(PenAndBrush, DefaultsChangesAndAssign)
{
    TPen pen;
    EXPECT_EQ(pen.GetColor(), clBlack);
    EXPECT_EQ(pen.GetWidth(), 1);
    EXPECT_EQ(pen.GetStyle(), psSolid);
    EXPECT_EQ(pen.GetMode(), pmCopy);
    ChangeCounter penChanges;
    pen.OnChange = penChanges.Event();
    // A width of 1 is the default, so only the three later setters count.
    pen.SetWidth(1);
    pen.SetColor(clGrayText);
    pen.SetMode(pmXor);
    pen.SetStyle(psDot);
    EXPECT_EQ(penChanges.Count, 3);
    TPen penCopy;
    penCopy.Assign(&pen);
    EXPECT_EQ(penCopy.GetColor(), clGrayText);
    EXPECT_EQ(penCopy.GetMode(), pmXor);
    EXPECT_EQ(penCopy.GetStyle(), psDot);

    TBrush brush;
    EXPECT_EQ(brush.GetColor(), clWhite);
    EXPECT_EQ(brush.GetStyle(), bsSolid);
    ChangeCounter brushChanges;
    brush.OnChange = brushChanges.Event();
    // White is already the brush colour, so only clBtnFace and bsClear count. Assigning the copy
    // back changes nothing, so the count stays at 2.
    brush.SetColor(clWhite);
    brush.SetColor(clBtnFace);
    brush.SetStyle(bsClear);
    TBrush brushCopy;
    brushCopy.Assign(&brush);
    brush.Assign(&brushCopy);
    EXPECT_EQ(brushChanges.Count, 2);
    EXPECT_EQ(brushCopy.GetColor(), clBtnFace);
    EXPECT_EQ(brushCopy.GetStyle(), bsClear);
}
