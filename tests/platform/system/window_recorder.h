// Test windows whose procedure records every message and can be given
// behaviour per test; the windows belong to a module of their own.
#pragma once

#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/module.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_styles.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct RecordedMessage {
    HWND Window;
    UINT Msg;
    WPARAM W;
    LPARAM L;
};

class WindowRecorder {
public:
    // A handler answers a message itself, or passes it on (nullopt) to the
    // default procedure.
    using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

    explicit WindowRecorder(const std::string& Name = "recorder") : Module(RegisterModule(Name)) {}
    ~WindowRecorder() { UnregisterModule(Module); }
    WindowRecorder(const WindowRecorder&) = delete;
    WindowRecorder& operator=(const WindowRecorder&) = delete;

    HWND Make(HWND Parent, TRect Bounds, DWORD Style = WS_VISIBLE, DWORD ClassStyle = 0, DWORD ExStyle = 0,
              HCURSOR ClassCursor = 0)
    {
        TWindowCreate p;
        p.Module = Module;
        p.Object = this;
        p.Proc = TWndProc{&WindowRecorder::Proc, this};
        p.WndParent = Parent;
        p.Bounds = Bounds;
        p.Style = Style | (Parent && !(Style & WS_POPUP) ? WS_CHILD : 0);
        p.ClassStyle = ClassStyle;
        p.ExStyle = ExStyle;
        p.ClassCursor = ClassCursor;
        p.ClassName = "TRecorder";
        return CreateWindowEx(p);
    }

    // Retrieves, translates and dispatches until the queue is empty.
    void Pump()
    {
        MSG m;
        while (PeekMessage(m, 0, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT)
                break;
            TranslateMessage(m);
            DispatchMessage(m);
        }
    }

    // The messages of the given numbers, in order, as (window, number).
    std::vector<std::pair<HWND, UINT>> Seen(const std::vector<UINT>& Numbers) const
    {
        std::vector<std::pair<HWND, UINT>> out;
        for (const RecordedMessage& r : Log)
            for (UINT n : Numbers)
                if (r.Msg == n)
                    out.emplace_back(r.Window, r.Msg);
        return out;
    }

    std::vector<RecordedMessage> Of(UINT Number) const
    {
        std::vector<RecordedMessage> out;
        for (const RecordedMessage& r : Log)
            if (r.Msg == Number)
                out.push_back(r);
        return out;
    }

    const ModuleId Module;
    std::vector<RecordedMessage> Log;
    Handler OnMessage;

private:
    static LRESULT Proc(void* Context, HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept
    {
        auto* self = static_cast<WindowRecorder*>(Context);
        self->Log.push_back(RecordedMessage{h, Msg, W, L});
        if (self->OnMessage)
            if (const std::optional<LRESULT> r = self->OnMessage(h, Msg, W, L))
                return *r;
        return DefWindowProc(h, Msg, W, L);
    }
};
