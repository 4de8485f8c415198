/*
 * Tests a header control with two 100-pixel sections, "Name" and "Type". The fixture records each
 * OnSizing and OnSectionClick call as a string in Heard, so tests can compare the exact sequence
 * of events. The tests cover where sections lie, hitting a divider or a section body at a point,
 * resizing by dragging, width limits, and clicks on a section body.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/header_control.h"

#include <string>
#include <vector>

namespace {

struct HeaderControl : FormFixture {
    THeaderControl* Header = Add<THeaderControl>("CodeHeader", 10, 140);
    std::vector<std::string> Heard;

    void Sizing(THeaderControl* Control, THeaderSection* Section)
    {
        EXPECT_EQ(Control, Header);
        Heard.push_back("size " + Section->GetText() + " " + std::to_string(Section->GetWidth()));
    }
    void SectionClick(THeaderControl*, THeaderSection* Section) { Heard.push_back("click " + Section->GetText()); }

    void SetUp() override
    {
        FormFixture::SetUp();
        Header->SetBounds(10, 140, 250, 17);
        for (const char* text : {"Name", "Type"}) {
            THeaderSection* s = Header->GetSections()->Add();
            s->SetText(text);
            s->SetWidth(100);
        }
        // Both events are bound only after the sections are added, so building the header leaves
        // Heard empty.
        Header->OnSizing = TSectionNotifyEvent::Bind<&HeaderControl::Sizing>(this);
        Header->OnSectionClick = TSectionNotifyEvent::Bind<&HeaderControl::SectionClick>(this);
        UiDriver::Pump();
    }
    THeaderSection* Section(int i) const { return Header->GetSections()->GetItem(i); }
};

TEST_F(HeaderControl, SectionsLieSideBySide)
{
    EXPECT_EQ(Section(0)->GetLeft(), 0);
    EXPECT_EQ(Section(1)->GetLeft(), 100);
    EXPECT_EQ(Section(1)->GetRight(), 200);
    const struct {
        int X, Divider, Section;
    } rows[] = {{98, 0, 0}, {103, 0, 1}, {150, -1, 1}, {199, 1, 1}, {230, -1, -1}, {0, -1, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(Header->DividerAt(row.X), row.Divider) << row.X;
        EXPECT_EQ(Header->SectionAt(row.X), row.Section) << row.X;
    }
}

TEST_F(HeaderControl, DraggingAnEdgeSizesItsSectionAndTellsEachStep)
{
    // The drag moves in two steps, so OnSizing reports 120 and then 140.
    UiDriver::Drag(Header, TPoint{100, 8}, TPoint{140, 8}, 2);
    EXPECT_EQ(Section(0)->GetWidth(), 140);
    EXPECT_EQ(Section(1)->GetLeft(), 140) << "the next section moved along";
    EXPECT_EQ(Heard, (std::vector<std::string>{"size Name 120", "size Name 140"}));
}

TEST_F(HeaderControl, WidthsStayWithinTheSectionsLimits)
{
    Section(0)->SetMinWidth(30);
    // The drag asks for width 5, but the minimum holds it at 30.
    UiDriver::Drag(Header, TPoint{100, 8}, TPoint{5, 8}, 1);
    EXPECT_EQ(Section(0)->GetWidth(), 30);
    Section(1)->SetMaxWidth(60);
    EXPECT_EQ(Section(1)->GetWidth(), 60) << "a new limit applies at once";
    // A negative width is raised to 0.
    Section(1)->SetWidth(-5);
    EXPECT_EQ(Section(1)->GetWidth(), 0);
}

TEST_F(HeaderControl, AClickOnASectionBodyIsASectionClick)
{
    // X 150 is well away from both dividers, so this is a click on the body and not a resize.
    UiDriver::Click(Header, TPoint{150, 8});
    EXPECT_EQ(Heard, std::vector<std::string>{"click Type"});
    EXPECT_EQ(Section(1)->GetWidth(), 100);
}

} // namespace
