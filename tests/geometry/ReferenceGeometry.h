#pragma once
// The geometry written the plain way, step by step, to check the fast code against: line lists,
// bubble sorts and searches that read every number from its line when needed.
#include "ReferenceConvexity.h"
#include "ReferenceExtents.h"
#include "ReferenceMeasures.h"
#include "ReferenceOrdering.h"
#include "ReferencePolygon.h"
#include "ReferenceWorkingCopy.h"
