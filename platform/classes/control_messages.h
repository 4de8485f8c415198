// The class library's own message numbers. CM_ notices pass between
// controls of one library; CN_ numbers reflect a system message back to the
// control it concerns (CN_KEYDOWN = CN_BASE + WM_KEYDOWN), which is how the
// loop offers a key to the focused control before translating it. Both lie
// in 0xB000-0xBFFF, clear of WM_USER numbers and the system's own ones.
#pragma once

#include "platform/classes/types.h"
#include "platform/system/messages.h"

constexpr Cardinal CM_BASE = 0xB000;
constexpr Cardinal CM_ACTIVATE = CM_BASE + 0;
constexpr Cardinal CM_DEACTIVATE = CM_BASE + 1;
constexpr Cardinal CM_ENTER = CM_BASE + 2;
constexpr Cardinal CM_EXIT = CM_BASE + 3;
constexpr Cardinal CM_MOUSEENTER = CM_BASE + 4;
constexpr Cardinal CM_MOUSELEAVE = CM_BASE + 5;
constexpr Cardinal CM_ENABLEDCHANGED = CM_BASE + 6;
constexpr Cardinal CM_COLORCHANGED = CM_BASE + 7;
constexpr Cardinal CM_FONTCHANGED = CM_BASE + 8;
constexpr Cardinal CM_CTL3DCHANGED = CM_BASE + 9;
constexpr Cardinal CM_PARENTCOLORCHANGED = CM_BASE + 10;
constexpr Cardinal CM_PARENTFONTCHANGED = CM_BASE + 11;
constexpr Cardinal CM_WANTSPECIALKEY = CM_BASE + 12;
// WParam: the key; LParam: the control that received it. Walks up the
// parent chain; a non-zero result means handled.
constexpr Cardinal CM_CHILDKEY = CM_BASE + 13;
constexpr Cardinal CM_DIALOGKEY = CM_BASE + 14;
constexpr Cardinal CM_DIALOGCHAR = CM_BASE + 15;
constexpr Cardinal CM_SHOWINGCHANGED = CM_BASE + 16;
constexpr Cardinal CM_VISIBLECHANGED = CM_BASE + 17;
// WParam: the control; LParam: 1 inserted, 0 removed.
constexpr Cardinal CM_CONTROLCHANGE = CM_BASE + 18;
constexpr Cardinal CM_TEXTCHANGED = CM_BASE + 19;
// LParam: the control that now has the focus.
constexpr Cardinal CM_FOCUSCHANGED = CM_BASE + 20;
constexpr Cardinal CM_RELEASE = CM_BASE + 21;
// WParam: a key; LParam: its key data. The key went to a form embedded in
// a window that holds it without being its parent control (a host's window
// holding a plug-in's view): the receiver checks its menus' and its form's
// shortcuts for it, as for a key of its own. Non-zero when one took it.
constexpr Cardinal CM_ISSHORTCUT = CM_BASE + 22;

constexpr Cardinal CN_BASE = 0xBC00;
constexpr Cardinal CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
constexpr Cardinal CN_KEYUP = CN_BASE + WM_KEYUP;
constexpr Cardinal CN_CHAR = CN_BASE + WM_CHAR;
constexpr Cardinal CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
constexpr Cardinal CN_SYSCHAR = CN_BASE + WM_SYSCHAR;
constexpr Cardinal CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
