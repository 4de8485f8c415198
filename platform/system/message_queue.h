// The one message queue of the process, shared by the host's loop and the
// plug-ins' modal loops. Retrieval order: posted messages, then input (keys
// and mouse, in the order fed), then WM_PAINT for a visible window with an
// update region, then WM_TIMER for a due timer.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Window 0 posts to the thread's queue (the loop sees hwnd 0). Fails for a
// window that does not exist.
PFSYS_API bool PostMessage(HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept;
// WM_QUIT is answered when nothing else is queued.
PFSYS_API void PostQuitMessage(int ExitCode) noexcept;
// Filter: Window 0 takes every message, another window only its own;
// MsgMin = MsgMax = 0 takes every number. Removing a key or mouse message
// updates the thread's key state and runs the mouse hooks, which may take
// it away.
PFSYS_API bool PeekMessage(MSG& Msg, HWND Window, UINT MsgMin, UINT MsgMax, UINT Remove) noexcept;
// PeekMessage for Root and every window inside it: posted messages, input
// addressed to one of them, their paint and their due timers. Everything
// else stays queued in its order, so a loop that serves one form leaves
// the rest of the application's input for later.
PFSYS_API bool PeekMessageWithin(MSG& Msg, HWND Root, UINT Remove) noexcept;
// Posted to the window that gets an F1 key-down when the key is taken from
// the queue, whoever then handles the key; its default handling asks for
// help (WM_HELP).
constexpr UINT WM_KEYF1 = 0x004D;
// WM_KEYDOWN / WM_SYSKEYDOWN that give a character queue WM_CHAR /
// WM_SYSCHAR (Alt held) ahead of every other message.
PFSYS_API bool TranslateMessage(const MSG& Msg) noexcept;
// Calls the window procedure; messages for window 0 are not dispatched.
PFSYS_API LRESULT DispatchMessage(const MSG& Msg) noexcept;
// Any message retrievable now (posted, input, paint or due timer).
PFSYS_API bool HasPendingMessages() noexcept;
// Sleeps until a message can be retrieved, serving the display and the
// clock meanwhile. Headless nothing arrives by itself: false at once when
// the queue is empty.
PFSYS_API bool WaitMessage() noexcept;
// The time and cursor position of the last message retrieved.
PFSYS_API DWORD GetMessageTime() noexcept;

namespace pfsys {
enum class InputKind { Key, Mouse };
// Queues input; its window is chosen when the loop retrieves it.
void EnqueueInput(const MSG& Msg, InputKind Kind);
} // namespace pfsys
