/*
 * Helpers shared by the chart captures: the BMP save chooser request, the format read from a
 * chosen name's extension, and the prompt before an existing file is replaced.
 */
#include "shell/picture_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "iface/file_access.h"

namespace vrx {

SaveFileRequest bmpSaveRequest(const std::string& folder) {
    SaveFileRequest request;
    request.title = "Save BMP file";
    request.filter = "BMP files(*.bmp)|*.bmp|All Files(*.*)|*.*";
    request.defaultExtension = ".bmp";
    request.folder = folder;
    return request;
}

PictureFormat pictureFormatOf(const std::string& chosen) {
    // A name shorter than four characters cannot end in ".png" and defaults to bitmap.
    if (chosen.size() < 4) return PictureFormat::Bmp;
    std::string tail = chosen.substr(chosen.size() - 4);
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".png" ? PictureFormat::Png : PictureFormat::Bmp;
}

bool mayReplacePicture(Dialogs& dialogs, const std::string& title, const std::string& path) {
    std::string ignored;
    // A read of at most zero bytes serves only as an existence probe. Only ENOENT counts as free;
    // any other outcome, success or error, leads to the question.
    if (fileAccess().read(path, 0, ignored).number == ENOENT) return true;
    return dialogs.standardBox(title, path + " already exists.\nDo you want to replace it?", BoxIcon::Warning,
                               BoxButtons::YesNo) == BoxAnswer::Yes;
}

} // namespace vrx
