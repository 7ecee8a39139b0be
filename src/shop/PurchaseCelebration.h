#pragma once

#include "shop/ProductType.h"

namespace Island {

/// As the news of a purchase closes: presents what it has added to the island, if anything.
void CelebratePurchase(IAPDefinitions::ProductType product);

} // namespace Island
