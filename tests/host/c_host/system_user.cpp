// A library that uses every part of the system library that keeps state,
// for the C host's load and unload cycles: each cycle loads the system
// library with it, makes the system's tables, fonts, lists and records, and
// leaves some of them behind (a window, the caret, a timer, the clipboard, a
// hook, a registered module) as a plug-in closed in a hurry would. Once this
// library is closed, the system library must be gone with everything it made.
#include "platform/system/app_activation.h"
#include "platform/system/caret.h"
#include "platform/system/clipboard.h"
#include "platform/system/cursor.h"
#include "platform/system/date_time.h"
#include "platform/system/dc.h"
#include "platform/system/focus.h"
#include "platform/system/folders.h"
#include "platform/system/fonts.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/help.h"
#include "platform/system/icons.h"
#include "platform/system/keyboard.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/metrics.h"
#include "platform/system/modal.h"
#include "platform/system/module.h"
#include "platform/system/mouse.h"
#include "platform/system/printers.h"
#include "platform/system/profile.h"
#include "platform/system/registry_store.h"
#include "platform/system/shell_open.h"
#include "platform/system/text.h"
#include "platform/system/timer.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_filter.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_styles.h"

namespace {

bool Ignore(void*, HWND, UINT, WPARAM, LPARAM, LRESULT&) noexcept
{
    return false;
}

bool Decline(void*, HWND) noexcept
{
    return false;
}

void Noticed(void*, bool) noexcept {}

bool Pass(void*, UINT, const MOUSEHOOKSTRUCT&) noexcept
{
    return false;
}

// A window with focus, caret, timer and a posted message, left open.
bool UseWindows(ModuleId Module)
{
    TWindowCreate Params;
    Params.Module = Module;
    Params.Bounds = TRect{0, 0, 200, 100};
    Params.Style = WS_VISIBLE;
    Params.ClassName = "TSystemUser";
    Params.Text = "system user";
    const HWND Window = CreateWindowEx(Params);
    SetFocus(Window);
    SetActiveWindow(Window);
    CreateCaret(Window, 0, 2, 14);
    ShowCaret(Window);
    SetTimer(Window, 1, 100);
    PostMessage(Window, WM_USER, 0, 0);
    InstallWindowFilter(Window, Ignore, nullptr);
    InjectKey(VK_SHIFT, true);
    InjectMouseMove(TPoint{10, 10});
    SetCapture(Window);
    SetCursor(LoadCursor(IDC_IBEAM));
    return Window != 0 && GetFocus() == Window && GetWindowText(Window) == "system user";
}

// Fonts, pens, brushes, a memory context, an icon and the printer spool.
bool UseDrawing()
{
    LOGFONT Log;
    Log.lfHeight = -13;
    Log.lfFaceName = "Courier New";
    const HDC Dc = CreateCompatibleDC(0);
    SelectObject(Dc, CreateFontIndirect(Log));
    SelectObject(Dc, GetSysColorBrush(COLOR_WINDOW));
    SelectObject(Dc, GetStockObject(BLACK_PEN));
    TSize Size{};
    const bool Measured = GetTextExtentPoint32(Dc, "cycle", Size) && Size.cx > 0;
    TextOut(Dc, 0, 0, "cycle");
    DrawIcon(Dc, 0, 0, LoadIcon(IDI_APPLICATION));
    DeleteDC(Dc);
    SetPrinters({TPrinterInfo{"Spool", 100, TSize{50, 50}, TPrinterOutput::Recording, {}}});
    const HDC Printer = CreatePrinterDC("Spool");
    StartDoc(Printer, DOCINFO{"cycle"});
    StartPage(Printer);
    EndPage(Printer);
    EndDoc(Printer);
    return Measured && !GetPrintJobs().empty();
}

// The clipboard (left owned), the stores, the records and the hooks.
bool UseRecords(HWND Owner)
{
    OpenClipboard(Owner);
    EmptyClipboard();
    SetClipboardData(RegisterClipboardFormat("System User"), "cycle");
    SetClipboardData(CF_TEXT, "cycle");
    CloseClipboard();
    SetShortDateFormat("yyyy-mm-dd");
    const std::string Date = DateToStr(EncodeDate(2024, 2, 29));
    const std::string Folder = GetProgramFolder();
    WinHelp(Owner, "cycle.hlp", HELP_CONTEXT, 1);
    // The hook is code of this library's: it goes before the library does.
    const TShellOpenHook Previous = SetShellOpenHook([](const std::string&) { return true; });
    const bool Opened = ShellOpen("www.example.com");
    SetShellOpenHook(Previous);
    RegStoreSetValue("Software\\Cycle", "Count", REG_SZ, "1");
    WritePrivateProfileString("Cycle", "Count", "1", (GetTempPath() + "cycle.ini").c_str());
    PushModalHandler(Decline, nullptr);
    InstallActivationCallback(Noticed, nullptr);
    SetApplicationActive(true);
    InstallMouseHook(Pass, nullptr);
    SetMonitorLayout({TMonitorLayout{TRect{0, 0, 800, 600}, TRect{0, 0, 800, 560}}});
    MSG Message;
    PeekMessage(Message, 0, 0, 0, PM_NOREMOVE);
    return Opened && Date == "2024-02-29" && !Folder.empty() && GetHelpRequests().size() == 1 &&
           IsClipboardFormatAvailable(CF_TEXT);
}

} // namespace

// 0 when every part answered as it should.
extern "C" __attribute__((visibility("default"))) int UseSystemLibrary()
{
    const ModuleId Module = RegisterModule("SystemUser");
    const bool Windows = UseWindows(Module);
    const bool Drawing = UseDrawing();
    const bool Records = UseRecords(GetFocus());
    return Windows && Drawing && Records ? 0 : 1;
}
