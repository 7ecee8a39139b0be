#pragma once

#include "engine/core/OrderedMap.h"
#include "shop/IAPDefinition.h"

/// The catalogue of the store's products. Its rows never change and live for the whole run.
namespace Island::IAPDefinitions {

inline constexpr std::string_view kProductIDPrefix = "com.kestrune.vorrabel.";

const OrderedMap<ProductType, IAPDefinition>& Definitions();
/// Null for `None`, `Pause24` and `AnyFlowerBundle`, which are not for sale.
const IAPDefinition* GetIAPDefinition(ProductType type);
/// The row that sells a store product, which is its twin while an offer slot holds that. Null for an unknown id.
const IAPDefinition* GetIAPDefinitionByProductID(std::string_view productID);
/// The type that sells the same store product under another look, or `None`.
ProductType GetTwin(ProductType type);

bool IsIAPEligibleForBuyAgain(ProductType type);
bool IsIAPABasicBundle(ProductType type);
bool IsIAPAFlowerBundle(ProductType type);
/// Whether it is offered in the event's offer slots instead of the ordinary ones.
bool IsEventIAP(ProductType type);

} // namespace Island::IAPDefinitions
