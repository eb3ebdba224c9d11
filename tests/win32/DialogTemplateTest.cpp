// The Win32 resource script's dialog template against the dialog's table
// (dialog/DialogTemplate.h), from which the Qt window builds its widgets:
// both must give every control the same id, place, text and styles.

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/DialogTemplate.h"
#include "dialog/DialogTexts.h"

namespace {

using dialog_template::Control;
using dialog_template::ControlKind;

struct TemplateItem {
    DWORD style = 0;
    int id = 0;
    dialog_template::Rect rect = {};
    std::wstring className;  // or "#0x0080" and the like for a predefined class
    std::wstring text;
};

struct DialogFromResource {
    DWORD style = 0;
    dialog_template::Rect rect = {};
    std::wstring caption;
    int pointSize = 0;
    std::vector<TemplateItem> items;
};

// Reads the extended dialog template's fields in their order.
class TemplateReader {
public:
    explicit TemplateReader(const BYTE* data) : m_data(data) {}

    template <typename T>
    T Read() {
        T value;
        std::memcpy(&value, m_data + m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }
    std::wstring ReadString() {
        std::wstring text;
        for (WCHAR c; (c = Read<WCHAR>()) != 0;) {
            text += c;
        }
        return text;
    }
    // A string, or 0xFFFF and an ordinal.
    std::wstring ReadNameOrOrdinal() {
        if (Peek<WORD>() == 0xFFFF) {
            Read<WORD>();
            return L"#" + std::to_wstring(Read<WORD>());
        }
        return ReadString();
    }
    void AlignToDword() { m_at = (m_at + 3) & ~std::size_t(3); }

private:
    template <typename T>
    T Peek() {
        T value;
        std::memcpy(&value, m_data + m_at, sizeof value);
        return value;
    }

    const BYTE* m_data;
    std::size_t m_at = 0;
};

dialog_template::Rect ReadRect(TemplateReader& reader) {
    dialog_template::Rect rect;
    rect.x = reader.Read<short>();
    rect.y = reader.Read<short>();
    rect.width = reader.Read<short>();
    rect.height = reader.Read<short>();
    return rect;
}

DialogFromResource LoadDialogTemplate() {
    const HMODULE module = ::GetModuleHandleA(nullptr);
    const HRSRC info = ::FindResourceA(module, MAKEINTRESOURCEA(IDD_TOVREL_DIALOG), RT_DIALOG);
    EXPECT_NE(info, nullptr) << "no dialog template 102";
    DialogFromResource dialog;
    if (info == nullptr) {
        return dialog;
    }
    TemplateReader reader(static_cast<const BYTE*>(::LockResource(::LoadResource(module, info))));
    EXPECT_EQ(reader.Read<WORD>(), 1) << "version";
    EXPECT_EQ(reader.Read<WORD>(), 0xFFFF) << "an extended template";
    reader.Read<DWORD>();  // help id
    reader.Read<DWORD>();  // extended style
    dialog.style = reader.Read<DWORD>();
    const WORD count = reader.Read<WORD>();
    dialog.rect = ReadRect(reader);
    reader.ReadNameOrOrdinal();  // menu
    reader.ReadNameOrOrdinal();  // window class
    dialog.caption = reader.ReadString();
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = reader.Read<WORD>();
        reader.Read<WORD>();   // weight
        reader.Read<BYTE>();   // italic
        reader.Read<BYTE>();   // character set
        reader.ReadString();  // face name
    }
    for (WORD i = 0; i < count; ++i) {
        reader.AlignToDword();
        TemplateItem item;
        reader.Read<DWORD>();  // help id
        reader.Read<DWORD>();  // extended style
        item.style = reader.Read<DWORD>();
        item.rect = ReadRect(reader);
        item.id = static_cast<int>(reader.Read<DWORD>());
        item.className = reader.ReadNameOrOrdinal();
        item.text = reader.ReadNameOrOrdinal();
        const WORD extra = reader.Read<WORD>();
        for (WORD b = 0; b < extra; ++b) {
            reader.Read<BYTE>();
        }
        dialog.items.push_back(item);
    }
    return dialog;
}

// For the messages of a failed comparison.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The control's text as the dialog shows it: its GBK bytes in code page 936.
std::wstring Unicode(std::string_view gbk) {
    std::wstring text(gbk.size(), L'\0');
    const int length = ::MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, gbk.data(), static_cast<int>(gbk.size()),
                                             text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The window class and Win32 styles that the table's control stands for.
std::wstring ClassOf(const Control& control) {
    switch (control.kind) {
    case ControlKind::Label:
        return L"#130";  // static
    case ControlKind::Edit:
        return L"#129";  // edit
    case ControlKind::Button:
    case ControlKind::GroupBox:
        return L"#128";  // button
    case ControlKind::List:
        return L"SysListView32";
    }
    return L"";
}

DWORD StylesOf(const Control& control) {
    const auto has = [&](unsigned flag) { return (control.styles & flag) != 0; };
    DWORD style = WS_CHILD;
    if (!has(dialog_template::kHidden)) style |= WS_VISIBLE;
    if (has(dialog_template::kGroup)) style |= WS_GROUP;
    if (has(dialog_template::kTabStop)) style |= WS_TABSTOP;
    if (has(dialog_template::kBorder)) style |= WS_BORDER;
    if (has(dialog_template::kVerticalScrollBar)) style |= WS_VSCROLL;
    switch (control.kind) {
    case ControlKind::Label:
        if (has(dialog_template::kCentred)) style |= SS_CENTER;
        if (has(dialog_template::kRightAligned)) style |= SS_RIGHT;
        break;
    case ControlKind::Edit:
        if (has(dialog_template::kAutoHorizontalScroll)) style |= ES_AUTOHSCROLL;
        if (has(dialog_template::kMultiLine)) style |= ES_MULTILINE;
        if (has(dialog_template::kAutoVerticalScroll)) style |= ES_AUTOVSCROLL;
        if (has(dialog_template::kReadOnly)) style |= ES_READONLY;
        break;
    case ControlKind::Button:
        style |= BS_PUSHBUTTON;
        break;
    case ControlKind::GroupBox:
        style |= BS_GROUPBOX;
        break;
    case ControlKind::List:
        if (has(dialog_template::kReportView)) style |= LVS_REPORT;
        if (has(dialog_template::kSingleSelection)) style |= LVS_SINGLESEL;
        if (has(dialog_template::kLeftAligned)) style |= LVS_ALIGNLEFT;
        break;
    }
    return style;
}

TEST(DialogTemplate, ResourceScriptAgreesWithTheDialogsTable) {
    const DialogFromResource dialog = LoadDialogTemplate();
    EXPECT_EQ(dialog.caption, Unicode(dialog_texts::kCaption));
    EXPECT_EQ(dialog.pointSize, dialog_template::kFontPointSize);
    EXPECT_EQ(dialog.rect.width, dialog_template::kDialog.width);
    EXPECT_EQ(dialog.rect.height, dialog_template::kDialog.height);
    ASSERT_EQ(dialog.items.size(), std::size(dialog_template::kControls));
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
        const TemplateItem& item = dialog.items[i];
        const Control& control = dialog_template::kControls[i];
        EXPECT_EQ(item.id, control.id) << "control " << i;
        EXPECT_EQ(item.rect.x, control.rect.x) << "control " << i;
        EXPECT_EQ(item.rect.y, control.rect.y) << "control " << i;
        EXPECT_EQ(item.rect.width, control.rect.width) << "control " << i;
        EXPECT_EQ(item.rect.height, control.rect.height) << "control " << i;
        // Window class names are matched without regard to case.
        EXPECT_EQ(_wcsicmp(item.className.c_str(), ClassOf(control).c_str()), 0)
            << "control " << i << ": " << Narrow(item.className);
        EXPECT_TRUE(item.text == Unicode(control.text)) << "control " << i;
        EXPECT_EQ(item.style, StylesOf(control)) << std::hex << "control " << i;
    }
}

// A screen reader names an edit box or list by the static text just before
// it; each must have one, with the name a user would expect.
TEST(DialogTemplate, EveryControlWithoutATextOfItsOwnFollowsTheLabelThatNamesIt) {
    const struct {
        int id;
        const wchar_t* name;
    } cases[] = {
        {IDC_GAME_NAME, L"\u8F93\u5165\u6E38\u620F\u540D\uFF1A"},          // 输入游戏名：
        {IDC_GAME_LIST, L"\u6E38\u620F\u5217\u8868"},                        // 游戏列表
        {IDC_CHEAT_TEXT, L"\u6240\u9009\u6E38\u620F\u7684\u79D8\u6280"},  // 所选游戏的秘技
    };
    const DialogFromResource dialog = LoadDialogTemplate();
    for (const auto& c : cases) {
        std::size_t at = 0;
        while (at < dialog.items.size() && dialog.items[at].id != c.id) {
            ++at;
        }
        ASSERT_LT(at, dialog.items.size()) << "no control " << c.id;
        ASSERT_GT(at, 0u) << "control " << c.id << " comes first";
        const TemplateItem& label = dialog.items[at - 1];
        EXPECT_EQ(label.className, L"#130") << "control " << c.id << " follows no static text";
        EXPECT_TRUE(label.text == c.name) << "control " << c.id << ": " << Narrow(label.text);
        EXPECT_EQ(label.style & WS_TABSTOP, 0u) << "control " << c.id;
    }
}

}  // namespace
