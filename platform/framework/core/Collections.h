#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"

// Two small framework classes whose objects the module globals hold. Each keeps one counted
// reference to every object it holds and drops them all when it is destroyed. Every function
// raises NilObjectException for a nil collection and IllegalCastException for an object of
// another class.

// An ordered list of objects; the same object may appear more than once.
namespace ObjectArray {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
// A new, empty array with one reference for the caller.
Ref<Object> New();
void Append(Object* array, Object* item);
// Removes the first occurrence of item; false when it is not there.
bool Remove(Object* array, Object* item);
int32_t Count(Object* array);
// Returns a new reference to element i; an index outside the array raises a RuntimeException.
Ref<Object> At(Object* array, int32_t i);
bool Contains(Object* array, Object* item);
}  // namespace ObjectArray

// A map from text keys (compared exactly, letter case included) to objects.
namespace Dictionary {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
// A new, empty dictionary with one reference for the caller.
Ref<Object> New();
// Stores value under key, replacing (and dropping) what was there; a nil value removes the key.
void Set(Object* dict, std::string_view key, Object* value);
// A new reference to the value under key, or nil.
Ref<Object> Get(Object* dict, std::string_view key);
bool Remove(Object* dict, std::string_view key);
int32_t Count(Object* dict);
}  // namespace Dictionary
