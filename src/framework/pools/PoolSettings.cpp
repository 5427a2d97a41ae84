/*
 * Decides whether an object counts as taken, and carries out a request on the object that was
 * chosen.
 */
#include "framework/pools/PoolSettings.h"

namespace Corvex {

bool PooledObjectSettings::IsInUse(const engine::Object& object) const {
    return useActiveOnHierarchy ? object.IsActiveInHierarchy() : object.IsActive();
}

// The parent comes first, since local values are relative to it. Where two fields set the same
// thing, the later one wins, such as rotation over eulerRotation.
void PooledObjectSettings::ApplyTo(engine::Object& object) const {
    if (parrent) object.SetParent(*parrent);
    if (position) object.SetPosition(*position);
    if (localPosition) object.SetLocalPosition(*localPosition);
    if (eulerRotation) object.SetEulerAngles(*eulerRotation);
    if (localEulerRotation) object.SetLocalEulerAngles(*localEulerRotation);
    if (rotation) object.SetRotation(*rotation);
    if (localRotation) object.SetLocalRotation(*localRotation);
    if (localScale) object.SetLocalScale(*localScale);
    object.SetActive(activate);
}

}  // namespace Corvex
