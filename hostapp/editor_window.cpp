/*
 * Finds a document's editor control by walking its editor view's window tree, depth first, for the
 * first window of the TTextView class.
 */
#include "hostapp/editor_window.h"

#include "platform/classes/interface_ptr.h"
#include "platform/system/window.h"

namespace {

HWND FindChildOfClass(HWND Root, const std::string& ClassName)
{
    // Each child is tested before its own children, so a match nearer the top of one branch wins
    // over a deeper one.
    for (const HWND child : GetChildWindows(Root)) {
        if (GetClassName(child) == ClassName)
            return child;
        if (const HWND below = FindChildOfClass(child, ClassName))
            return below;
    }
    return 0;
}

} // namespace

HWND EditorControlOf(IServerDocument& Document)
{
    // View index 1 is the editor view, the document's second.
    const auto editor = TInterfacePtr<IServerDocumentView>::Adopt(Document.GetView(1));
    const HWND form = editor ? editor->GetWindowHandle() : 0;
    return form ? FindChildOfClass(form, "TTextView") : 0;
}
