#pragma once
// The application icon, compiled into the executable in every size.

#include <QIcon>

QIcon ApplicationIcon();
