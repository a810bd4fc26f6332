#pragma once

#include <QIcon>
#include <QPixmap>

namespace kivo {

// The pictures of the main window, drawn by the program itself: the suite's banner of the
// header and the icons of the big shortcut buttons.
struct BannerPicture {
    static QPixmap banner(int height);
    static QIcon chequeIcon();
    static QIcon bankIcon();
};

} // namespace kivo
