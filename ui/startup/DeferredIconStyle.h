#pragma once

#include <QProxyStyle>

namespace tesslar {

// The application's own style, but for the icons of the buttons that menu bars and tool bars
// show when they overflow. Qt's style reads those as the bars are made, and reading them loads
// every image-format plugin; here they are read when first drawn, which a bar that fits never is.
class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace tesslar
