// Cursor handles. Nothing has to look like a cursor: the system's code only
// sets and compares them, and tests read which one is current.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

#include <string>

constexpr UINT IDC_ARROW = 32512;
constexpr UINT IDC_IBEAM = 32513;
constexpr UINT IDC_WAIT = 32514;
constexpr UINT IDC_CROSS = 32515;
constexpr UINT IDC_SIZEALL = 32646;
constexpr UINT IDC_NO = 32648;
constexpr UINT IDC_HAND = 32649;

// A system cursor; the same id gives the same handle.
PFSYS_API HCURSOR LoadCursor(UINT Id) noexcept;
// A cursor resource by name (for example "MEMOHANDPT"); names ignore ASCII case.
PFSYS_API HCURSOR LoadCursorResource(const std::string& Name) noexcept;
// Answers the previous cursor.
PFSYS_API HCURSOR SetCursor(HCURSOR Cursor) noexcept;
PFSYS_API HCURSOR GetCursor() noexcept;
// "IDC 32512" or the resource name; "" for 0 or an unknown handle.
PFSYS_API std::string GetCursorName(HCURSOR Cursor) noexcept;
