#pragma once

// The kinds of building slot, and so of building.
enum class BuildingType { Base, Tower, Resource, Troop, Wall };
