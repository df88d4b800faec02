// A small UI Automation client, as a screen reader is one: it finds the window by its title,
// asks UI Automation for its element (which wakes the program's UI Automation), listens to its
// notifications and to focus changes, brings the window to the front, then types into it with
// SendInput what its standard input asks, one command a line:
//   type TEXT        Ctrl+A, then TEXT's characters, as one quick burst of typing
//   hold-backspace N BackSpace held for N repeats, which come faster than the program's pause
//   tab              Tab
//   close            closes the window, and ends
// It prints, one a line, as it happens:
//   window <name of the window's element>
//   notification-handler <HRESULT of AddNotificationEventHandler>
//   focus-handler <HRESULT of AddFocusChangedEventHandler>
//   ready                                once the window is in front, for the first command
//   done <command>                       once a command's keys are sent
//   notification <display string>        for each notification heard
//   focus <name of the focused element>  for each focus change heard
// Whoever drives it waits for what it hears between the commands: it waits for no time itself.
//
// usage: uia_client.exe TITLE
#include <windows.h>

#include <uiautomation.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

namespace {

// Lines printed from UI Automation's threads and from the main one, whole, one at a time.
class Printer {
public:
    void print(const std::wstring& line) {
        // UTF-8, one line at a time, so that a reader of the pipe sees each as it comes.
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, utf8.data(), size, nullptr, nullptr);
        const std::lock_guard lock(mutex_);
        std::printf("%s\n", utf8.c_str());
        std::fflush(stdout);
    }
    void print(const wchar_t* kind, const wchar_t* text) {
        print(std::wstring(kind) + L" " + (text ? text : L""));
    }

private:
    std::mutex mutex_;
};

// One object for both handlers, owned by main: its reference count only answers COM.
class Handler final : public IUIAutomationNotificationEventHandler,
                      public IUIAutomationFocusChangedEventHandler {
public:
    explicit Handler(Printer& printer)
        : printer_(printer) {}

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
        printer_.print(L"notification", text);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* element) override {
        BSTR name = nullptr;
        if (element)
            element->get_CurrentName(&name);
        printer_.print(L"focus", name);
        SysFreeString(name);
        return S_OK;
    }

private:
    Printer& printer_;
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
    Printer printer;
    BSTR name = nullptr;
    element->get_CurrentName(&name);
    printer.print(L"window", name);
    SysFreeString(name);

    Handler handler(printer);
    IUIAutomation5* automation5 = nullptr;
    HRESULT notifications = E_NOINTERFACE;
    if (SUCCEEDED(automation->QueryInterface(__uuidof(IUIAutomation5),
                                             reinterpret_cast<void**>(&automation5))))
        notifications =
            automation5->AddNotificationEventHandler(element, TreeScope_Subtree, nullptr, &handler);
    const HRESULT focus = automation->AddFocusChangedEventHandler(nullptr, &handler);
    wchar_t code[64];
    swprintf(code, 64, L"notification-handler 0x%08lx", static_cast<unsigned long>(notifications));
    printer.print(code);
    swprintf(code, 64, L"focus-handler 0x%08lx", static_cast<unsigned long>(focus));
    printer.print(code);

    // The keys go to the window in front, whose number box has the focus as it opens. Windows
    // sends no event to a program that is brought to the front: it is asked until it is.
    SetForegroundWindow(window);
    for (int tries = 0; GetForegroundWindow() != window && tries < 100; ++tries) // 5 s at most
        Sleep(50);
    if (GetForegroundWindow() != window) {
        std::fputs("uia_client: the window did not come to the front in 5 s\n", stderr);
        return 1;
    }
    printer.print(L"ready");

    for (std::string command; std::getline(std::cin, command);) {
        if (command.starts_with("type ")) {
            press(VK_CONTROL, true);
            type('A');
            press(VK_CONTROL, false);
            for (const char character : command.substr(5))
                type(static_cast<WORD>(VkKeyScanA(character) & 0xff));
        } else if (command.starts_with("hold-backspace ")) {
            // Repeats come as key-downs without a key-up, as a held key gives them: their pace
            // is the keyboard's, faster than the program's pause, not a wait for anything.
            const int repeats = std::stoi(command.substr(15));
            for (int repeat = 0; repeat < repeats; ++repeat, Sleep(40))
                press(VK_BACK, true);
            press(VK_BACK, false);
        } else if (command == "tab") {
            type(VK_TAB); // a focus change, which UI Automation carries as an event
        } else if (command == "close") {
            break;
        } else {
            std::fprintf(stderr, "uia_client: no command '%s'\n", command.c_str());
            return 2;
        }
        printer.print(L"done " + std::wstring(command.begin(), command.end()));
    }
    automation->RemoveAllEventHandlers();
    PostMessageW(window, WM_CLOSE, 0, 0);
    return 0;
}
