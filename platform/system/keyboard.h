// Keyboard state and key input. The state is kept from the key events fed
// in: the asynchronous state changes when an event is injected, the
// thread's state when the loop retrieves the event's message, as on the
// original platform.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

#include <cstdint>

// High bit (negative result): down; low bit: toggled.
PFSYS_API std::int16_t GetKeyState(int Vk) noexcept;
PFSYS_API std::int16_t GetAsyncKeyState(int Vk) noexcept;

// Queues a key event for the focused window (the active window when none has
// the focus): WM_KEYDOWN/UP, or WM_SYSKEYDOWN/UP for F10 and for keys with
// Alt held without Ctrl. A down event of a key already down is an
// auto-repeat (LParam bit 30). LParam bit 29 tells that Alt was down.
PFSYS_API void InjectKey(UINT Vk, bool Down) noexcept;
// Queues a stroke of the packet key (VK_PACKET) carrying a character that
// no key of the layout types: translation of its key-down makes the
// character's WM_CHAR, so it comes after a key-down of its own as every
// typed character does.
PFSYS_API void InjectChar(unsigned char Ch) noexcept;
// Queues the key-down of a key that types, on the display's layout, another
// character than the US layout gives it (Ch; -1 when it types none): its
// translation makes Ch, so that the key keeps its own virtual key (the "2"
// key of an AZERTY keyboard types an e acute). Its key-up is InjectKey's.
PFSYS_API void InjectLayoutKeyDown(UINT Vk, int Ch) noexcept;
// Releases every key and button without queuing messages (between tests).
PFSYS_API void ResetKeyboardState() noexcept;

// The character a key gives with a US layout in Windows-1252, or -1: the
// rule TranslateMessage applies.
PFSYS_API int CharForKey(UINT Vk, bool Shift, bool Ctrl, bool CapsLock, bool NumLock) noexcept;
// The character translation makes of a key-down (WParam as the message
// has it, Alt: the key-down came with Alt held) with the thread's key state
// as it is now, or -1: what a control that took the key knows is coming.
PFSYS_API int CharOfKeyDown(WPARAM Key, bool Alt) noexcept;
// The key (and whether Shift is needed) that types a character; false when
// no key of the layout gives it.
PFSYS_API bool KeyForChar(unsigned char Ch, UINT& Vk, bool& Shift) noexcept;
// The key that types a character with the US layout: the key code in the
// low byte, the modifiers in the high byte (1 Shift, 2 Ctrl); control
// characters answer their Ctrl chord unless a key of their own types them
// (Backspace, Tab, Enter, Esc). -1 when no key of the layout types it.
PFSYS_API std::int16_t VkKeyScan(char Ch) noexcept;

namespace pfsys {
// The thread's key state follows the input message being retrieved.
void ApplyToKeyState(const MSG& Msg);
// A key message as the window gets it: what a layout key's key-down
// carried for the key state is taken off its WParam.
void StripLayoutCharacter(MSG& Msg);
void SetAsyncKeyDown(UINT Vk, bool Down);
// Follows a display's Caps Lock and Num Lock without a key message (they
// were toggled while another program had the keyboard).
void SetLockToggles(bool CapsLock, bool NumLock);
// MK_ flags for Shift and Ctrl, from the asynchronous state.
WPARAM ModifierKeyFlags();
} // namespace pfsys
