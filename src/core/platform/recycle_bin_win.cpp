#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <optional>
#include <string>
#include <utility>

#include "core/platform/recycle_bin.h"
#include "core/platform/path_checks.h"
#include "core/platform/win_long_path.h"

namespace sorvanta {

namespace {

// The shell resolves every path it is given the Windows way, which drops trailing dots and
// spaces: "x." would send the neighbour "x" to the bin.
bool has_name_the_shell_would_change(const std::wstring& extended) {
    std::size_t end = extended_root_length(extended);
    do {
        end = extended.find(L'\\', end + 1);
        const wchar_t last = extended[(end == std::wstring::npos ? extended.size() : end) - 1];
        if (last == L'.' || last == L' ') {
            return true;
        }
    } while (end != std::wstring::npos);
    return false;
}

// The shell follows every link on the way: a folder on the path swapped for one would send an
// entry of wherever it points to the bin. The item itself may not be a link either: what the shell
// does with a junction handed to it has changed between versions of Windows.
bool passes_through_link(const std::wstring& extended) {
    std::size_t end = extended_root_length(extended);
    do {
        end = extended.find(L'\\', end + 1);
        const std::wstring step = end == std::wstring::npos ? extended : extended.substr(0, end);
        const DWORD attributes = GetFileAttributesW(step.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            return true;
        }
    } while (end != std::wstring::npos);
    return false;
}

// COM for the length of one call on the calling thread: the window cleans on a background thread,
// the terminal on its main one, and neither has COM set up for the other.
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComApartment() {
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // A thread already in the other kind of apartment can still use COM; it is just not ours to close.
    bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

// Owns one reference to a COM object.
template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() { reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* get() const { return object_; }
    Interface* operator->() const { return object_; }
    Interface** put() {
        reset();
        return &object_;
    }
    void reset() {
        if (object_ != nullptr) {
            std::exchange(object_, nullptr)->Release();
        }
    }

private:
    Interface* object_ = nullptr;
};

// Watches the one delete of an operation. The shell decides only while it works whether an item
// fits in the bin, and with confirmations off it destroys what does not: every delete that would
// not go to the bin is cancelled here before it starts. Lives on the stack for the length of the
// operation, which is unadvised before it ends, so its reference count only has to answer.
class NothingDestroyed final : public IFileOperationProgressSink {
public:
    bool destroy_refused() const { return destroy_refused_; }
    bool recycled() const { return recycled_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == IID_IUnknown || id == IID_IFileOperationProgressSink) {
            *object = static_cast<IFileOperationProgressSink*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE PreDeleteItem(DWORD flags, IShellItem*) override {
        if ((flags & TSF_DELETE_RECYCLE_IF_POSSIBLE) == 0) {
            destroy_refused_ = true;
            return HRESULT_FROM_WIN32(ERROR_CANCELLED);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PostDeleteItem(DWORD, IShellItem*, HRESULT result, IShellItem* in_bin) override {
        // The item's new place in the bin; none when it was destroyed.
        recycled_ = SUCCEEDED(result) && in_bin != nullptr;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE StartOperations() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE FinishOperations(HRESULT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PreRenameItem(DWORD, IShellItem*, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostRenameItem(DWORD, IShellItem*, LPCWSTR, HRESULT, IShellItem*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PreMoveItem(DWORD, IShellItem*, IShellItem*, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostMoveItem(DWORD, IShellItem*, IShellItem*, LPCWSTR, HRESULT, IShellItem*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreCopyItem(DWORD, IShellItem*, IShellItem*, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostCopyItem(DWORD, IShellItem*, IShellItem*, LPCWSTR, HRESULT, IShellItem*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreNewItem(DWORD, IShellItem*, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostNewItem(DWORD, IShellItem*, LPCWSTR, LPCWSTR, DWORD, HRESULT, IShellItem*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE UpdateProgress(UINT, UINT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResetTimer() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PauseTimer() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResumeTimer() override { return S_OK; }

private:
    bool destroy_refused_ = false;
    bool recycled_ = false;
};

// A drive without a bin of its own (a network share) is an ordinary refusal; a fixed drive's bin
// refuses only what is too large for it, or everything when it is set to delete at once.
RecycleResult destroy_refused_on(const std::wstring& source) {
    wchar_t volume[MAX_PATH + 1] = {};
    const bool fixed = GetVolumePathNameW(source.c_str(), volume, MAX_PATH) && GetDriveTypeW(volume) == DRIVE_FIXED;
    return fixed ? RecycleResult::too_large : RecycleResult::elsewhere;
}

// Nothing when this system's shell has no working file operation object (Wine 8 makes one whose
// methods all answer E_NOTIMPL).
std::optional<RecycleResult> recycle_with_file_operation(const std::filesystem::path& path, const std::wstring& source) {
    NothingDestroyed sink;
    ComRef<IFileOperation> operation;
    if (FAILED(CoCreateInstance(CLSID_FileOperation, nullptr, CLSCTX_ALL, IID_PPV_ARGS(operation.put()))) ||
        FAILED(operation->SetOperationFlags(FOF_ALLOWUNDO | FOFX_RECYCLEONDELETE | FOF_NOCONFIRMATION | FOF_SILENT |
                                            FOF_NOERRORUI | FOFX_EARLYFAILURE))) {
        return std::nullopt;
    }
    DWORD cookie = 0;
    if (FAILED(operation->Advise(&sink, &cookie))) {
        return std::nullopt;
    }
    ComRef<IShellItem> item;
    const bool queued = SUCCEEDED(SHCreateItemFromParsingName(source.c_str(), nullptr, IID_PPV_ARGS(item.put()))) &&
                        SUCCEEDED(operation->DeleteItem(item.get(), nullptr));
    if (queued) {
        operation->PerformOperations();
    }
    operation->Unadvise(cookie);
    if (sink.destroy_refused()) {
        return destroy_refused_on(source);
    }
    if (sink.recycled()) {
        return RecycleResult::recycled;
    }
    // Every delete that was not a move to the bin was cancelled, so what is gone went another way.
    return path_exists(path) ? RecycleResult::refused : RecycleResult::already_gone;
}

bool under_wine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::optional<std::int64_t> items_in_bins() {
    SHQUERYRBINFO info{};
    info.cbSize = sizeof info;
    if (FAILED(SHQueryRecycleBinW(nullptr, &info))) {
        return std::nullopt;
    }
    return info.i64NumItems;
}

// SHFileOperationW destroys silently what its bin will not keep, and cannot be told otherwise.
// Only Wine is known to lack the file operation object, and its bin is the Unix Trash, which has
// no size limit: it keeps whatever a rename can move and destroys the rest (an item on another
// filesystem). Elsewhere the bin's room cannot be learned, so nothing is risked.
RecycleResult recycle_with_shell_fallback(const std::filesystem::path& path, std::wstring source) {
    const std::optional<std::int64_t> before = items_in_bins();
    if (!under_wine() || !before) {
        return RecycleResult::refused;
    }
    // It reads a list of paths, each ended by a NUL, the list ended by one more.
    source.push_back(L'\0');
    source.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = source.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    if (SHFileOperationW(&operation) != 0 || operation.fAnyOperationsAborted || path_exists(path)) {
        return path_exists(path) ? RecycleResult::refused : RecycleResult::already_gone;
    }
    // Gone without a new item in the bin: it was destroyed, which the caller hears as a refusal
    // followed by a permanent deletion, what it was in effect.
    const std::optional<std::int64_t> after = items_in_bins();
    return after && *after > *before ? RecycleResult::recycled : RecycleResult::refused;
}

}  // namespace

bool lies_in_recycle_bin(const std::filesystem::path& path) {
    for (const std::filesystem::path& part : path) {
        const std::wstring& name = part.native();
        if (CompareStringOrdinal(name.c_str(), static_cast<int>(name.size()), L"$Recycle.Bin", -1, TRUE) == CSTR_EQUAL) {
            return true;
        }
    }
    return false;
}

RecycleResult move_to_recycle_bin(const std::filesystem::path& path, const WalkedFolder*) {
    if (!path_exists(path)) {
        return RecycleResult::already_gone;
    }
    const std::wstring extended = extended_path(path);
    if (extended.empty() || extended.size() <= extended_root_length(extended) + 1) {
        return RecycleResult::refused;
    }
    if (has_name_the_shell_would_change(extended) || passes_through_link(extended)) {
        return RecycleResult::unsafe_path;
    }
    // The shell takes the plain form ("C:\...", "\\server\share\..."), not the \\?\ one.
    const std::wstring source =
        extended.starts_with(L"\\\\?\\UNC\\") ? L"\\\\" + extended.substr(8) : extended.substr(4);
    const ComApartment com;
    if (!com.usable()) {
        return RecycleResult::refused;
    }
    if (const std::optional<RecycleResult> done = recycle_with_file_operation(path, source)) {
        return *done;
    }
    return recycle_with_shell_fallback(path, source);
}

}  // namespace sorvanta
