#include "cheatlist/EmbeddedCheatList.h"

#include <windows.h>

// The document is the executable's resource of type "txt", id 132; a program
// built without it gets the empty document.
std::string_view EmbeddedCheatList() {
    const HMODULE module = ::GetModuleHandleA(nullptr);
    const HRSRC info = ::FindResourceA(module, MAKEINTRESOURCEA(IDR_CHEAT_LIST), "txt");
    if (info == nullptr) {
        return {};
    }
    const HGLOBAL loaded = ::LoadResource(module, info);
    const DWORD size = ::SizeofResource(module, info);
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return {};
    }
    return {static_cast<const char*>(bytes), size};
}
