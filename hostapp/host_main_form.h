// The stand-in host's main window on a display: a menu bar along the top,
// the open document's views, each in its holder window (the search panel
// on the left, the editor filling the rest), and a status bar of three
// panels along the bottom.
#pragma once

#include "platform/classes/form.h"

#include <array>
#include <string>
#include <vector>

class TMenuBar;
class TPanel;
struct IServerDocumentView;

class THostMainForm : public TForm {
    DECLARE_CLASS(THostMainForm, TForm)
public:
    explicit THostMainForm(TComponent* AOwner);

    // A view and the holder window it lives in.
    struct TPlacedView {
        HWND Holder = 0;
        IServerDocumentView* View = nullptr;
    };
    // The search panel and the editor; placed now and whenever the window's
    // size changes. Empty ones leave their part of the window blank.
    void SetViews(TPlacedView Panel, TPlacedView Editor);
    // The window inside that takes the focus when the main window becomes
    // active; later, whichever had it when the main window lost it.
    void SetFocusedChild(HWND Child) { FocusedChild = Child; }
    void SetStatusText(int Index, const std::string& Text);
    TMenuBar& GetMenuBar() const { return *MenuBar; }

    static constexpr int PanelWidth = 240;
    static constexpr int StatusBarHeight = 22;

protected:
    void WndProc(TMessage& Message) override;

private:
    void FormResize(TObject* Sender);
    static void Place(const TPlacedView& Placed, int Left, int Top, int Width, int Height);

    TMenuBar* MenuBar;
    TPanel* StatusBar;
    std::array<TPanel*, 3> StatusPanels{};
    TPlacedView PanelView;
    TPlacedView EditorView;
    HWND FocusedChild = 0;
};
