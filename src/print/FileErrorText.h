#pragma once

#include <QFileDevice>
#include <QString>

namespace kirobu {

// Why a file could not be written, as one Japanese sentence for the user.
QString FileErrorReason(QFileDevice::FileError error);

}  // namespace kirobu
