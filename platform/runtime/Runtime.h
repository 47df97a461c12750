#pragma once

// Everything the runtime offers, for code that uses most of it.
#include "platform/runtime/Calls.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Counted.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FieldAccessors.h"
#include "platform/runtime/Introspection.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/PropertyBlob.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/String.h"
#include "platform/runtime/TypeCodes.h"
#include "platform/runtime/Variant.h"
