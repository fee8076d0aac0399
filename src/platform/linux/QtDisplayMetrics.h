#pragma once

#include "platform/DisplayMetrics.h"

namespace platform {

// The screens as Qt knows them; sizes in device-independent pixels.
class QtDisplayMetrics final : public DisplayMetrics {
public:
    QRect primaryGeometry() const override;
    double logicalDpiX() const override;
    double logicalDpiY() const override;
    QList<QRect> screenGeometries() const override;
    QList<QRect> availableGeometries() const override;
};

} // namespace platform
