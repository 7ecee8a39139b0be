/*
 * Enabled drawables stand in one shared list, and each knows its index, so removal moves the last
 * entry into the gap without a search.
 */
#include "engine/render/Drawable.h"

namespace Engine {
namespace {

std::vector<Drawable*> shown;

} // namespace

std::span<Drawable* const> Drawable::All()
{
    return shown;
}

void Drawable::OnEnable()
{
    _placeInList = shown.size();
    shown.push_back(this);
}

void Drawable::OnDisable()
{
    shown.back()->_placeInList = _placeInList;
    shown[_placeInList] = shown.back();
    shown.pop_back();
}

} // namespace Engine
