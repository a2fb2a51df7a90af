#pragma once

#include <QByteArrayView>
#include <QString>

// Design texts come from a Windows tool in its 8-bit code page.
QString DecodeWindows1252(QByteArrayView bytes);
