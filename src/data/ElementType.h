#pragma once

// The element of an enemy or an attack.
enum class ElementType { None, Fire, Ice, Electric, Wind };

namespace TemplateSystems {

// The element that a hero belongs to.
enum class ElementalType { Electric, Fire, Ice, Wind };

}  // namespace TemplateSystems
