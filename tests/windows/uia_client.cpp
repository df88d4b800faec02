// A small UI Automation client, as a screen reader is one: it finds the window by its title,
// asks UI Automation for its element (which wakes the program's UI Automation), listens to its
// notifications and to focus changes, then types into the focused number box with SendInput:
// Ctrl+A, "360", and BackSpace held for two repeats. It prints, one a line:
//   notification-handler <HRESULT of AddNotificationEventHandler>
//   focus-handler <HRESULT of AddFocusChangedEventHandler>
//   notification <display string>      for each notification heard
//   focus <name of the focused element> for each focus change heard
// and closes the window at the end.
//
// usage: uia_client.exe TITLE
#include <windows.h>

#include <uiautomation.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

// What the handlers heard, from UI Automation's own threads.
struct Heard {
    std::mutex mutex;
    std::vector<std::wstring> lines;

    void add(const wchar_t* kind, const wchar_t* text) {
        const std::lock_guard lock(mutex);
        lines.push_back(std::wstring(kind) + L" " + (text ? text : L""));
    }
};

// One object for both handlers, owned by main: its reference count only answers COM.
class Handler final : public IUIAutomationNotificationEventHandler,
                      public IUIAutomationFocusChangedEventHandler {
public:
    explicit Handler(Heard& heard)
        : heard_(heard) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IUIAutomationNotificationEventHandler))
            *object = static_cast<IUIAutomationNotificationEventHandler*>(this);
        else if (iid == __uuidof(IUIAutomationFocusChangedEventHandler))
            *object = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
        else
            return *object = nullptr, E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }

    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement*, NotificationKind,
                                                      NotificationProcessing, BSTR text,
                                                      BSTR) override {
        heard_.add(L"notification", text);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* element) override {
        BSTR name = nullptr;
        if (element)
            element->get_CurrentName(&name);
        heard_.add(L"focus", name);
        SysFreeString(name);
        return S_OK;
    }

private:
    Heard& heard_;
    std::atomic<ULONG> references_{1};
};

void press(WORD key, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

void type(WORD key) {
    press(key, true);
    press(key, false);
}

void print(const std::wstring& line) {
    // UTF-8, one line at a time, so that a reader of the pipe sees each as it comes.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
    std::fflush(stdout);
}

} // namespace

int main() {
    int argc = 0;
    wchar_t** const argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 2) {
        std::fputs("usage: uia_client.exe TITLE\n", stderr);
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // CUIAutomation8 is the one that offers the later interfaces, IUIAutomation5's
    // notifications among them; the first one is the fallback.
    IUIAutomation* automation = nullptr;
    for (const CLSID& kind : {__uuidof(CUIAutomation8), __uuidof(CUIAutomation)})
        if (!automation)
            CoCreateInstance(kind, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IUIAutomation),
                             reinterpret_cast<void**>(&automation));
    if (!automation) {
        std::fputs("uia_client: no UI Automation here\n", stderr);
        return 1;
    }
    HWND window = nullptr;
    for (int tries = 0; !window && tries < 200; ++tries, Sleep(50)) // 10 s at most
        window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::fputs("uia_client: no window of that title came up in 10 s\n", stderr);
        return 1;
    }
    IUIAutomationElement* element = nullptr;
    if (FAILED(automation->ElementFromHandle(window, &element)) || !element) {
        std::fputs("uia_client: UI Automation gives no element for the window\n", stderr);
        return 1;
    }
    BSTR name = nullptr;
    element->get_CurrentName(&name);
    print(std::wstring(L"window ") + (name ? name : L""));
    SysFreeString(name);

    Heard heard;
    Handler handler(heard);
    IUIAutomation5* automation5 = nullptr;
    HRESULT notifications = E_NOINTERFACE;
    if (SUCCEEDED(automation->QueryInterface(__uuidof(IUIAutomation5),
                                             reinterpret_cast<void**>(&automation5))))
        notifications =
            automation5->AddNotificationEventHandler(element, TreeScope_Subtree, nullptr, &handler);
    const HRESULT focus = automation->AddFocusChangedEventHandler(nullptr, &handler);
    wchar_t code[64];
    swprintf(code, 64, L"notification-handler 0x%08lx", static_cast<unsigned long>(notifications));
    print(code);
    swprintf(code, 64, L"focus-handler 0x%08lx", static_cast<unsigned long>(focus));
    print(code);

    // The number box has the focus as the window opens.
    SetForegroundWindow(window);
    Sleep(500);
    press(VK_CONTROL, true);
    type('A');
    press(VK_CONTROL, false);
    for (const WORD digit : {'3', '6', '0'})
        type(digit);
    Sleep(1000); // past the announcer's pause
    // Held: repeats come as key-downs without a key-up, faster than the pause.
    for (int repeat = 0; repeat < 2; ++repeat, Sleep(40))
        press(VK_BACK, true);
    press(VK_BACK, false);
    Sleep(1000);
    // A Tab into the log: a focus change, which UI Automation carries as an event.
    type(VK_TAB);
    Sleep(1000);

    automation->RemoveAllEventHandlers();
    const std::lock_guard lock(heard.mutex);
    for (const std::wstring& line : heard.lines)
        print(line);
    PostMessageW(window, WM_CLOSE, 0, 0);
    return 0;
}
