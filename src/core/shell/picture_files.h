#pragma once
// What every chart capture shares: the chooser for a BMP name, the format a name asks for, and
// the question before a file the chooser never asked about is replaced.
#include <string>

#include "iface/dialogs.h"

namespace vrx {

// The save chooser for a BMP picture, starting in `folder`.
SaveFileRequest bmpSaveRequest(const std::string& folder);

// A picture is a PNG when its chosen name ends in ".png" (any case), else a Windows bitmap.
enum class PictureFormat { Bmp, Png };
PictureFormat pictureFormatOf(const std::string& chosen);

// True when `path` is free, or exists and the user agreed to replace it.
bool mayReplacePicture(Dialogs& dialogs, const std::string& title, const std::string& path);

} // namespace vrx
