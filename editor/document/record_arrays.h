#pragma once
// The lists of records that the document and the rules pages keep. Each record type makes its
// own defaults in its constructor (what a new list element must hold), copies deeply with its
// assignment, and moves its owned lists along when a list grows or closes a gap.
#include <type_traits>

#include "framework/core/carray.h"
#include "gamedata/building.h"
#include "gamedata/citizentype.h"
#include "gamedata/continent.h"
#include "gamedata/culturalopinion.h"
#include "gamedata/difficultylevel.h"
#include "gamedata/era.h"
#include "gamedata/espionagemission.h"
#include "gamedata/experiencelevel.h"
#include "gamedata/good.h"
#include "gamedata/governmenttype.h"
#include "gamedata/leaderinfo.h"
#include "gamedata/proto.h"
#include "gamedata/race.h"
#include "gamedata/tech.h"
#include "gamedata/terraformimprovement.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldsize.h"

typedef CArray<int, int> CIntValueArray;
typedef CArray<int, int&> CIntArray;
typedef CArray<Building, Building&> CBuildingArray;
typedef CArray<CitizenType, CitizenType&> CCitizenTypeArray;
typedef CArray<CulturalOpinion, CulturalOpinion&> CCulturalOpinionArray;
typedef CArray<DifficultyLevel, DifficultyLevel&> CDifficultyLevelArray;
typedef CArray<Era, Era&> CEraArray;
typedef CArray<EspionageMission, EspionageMission&> CEspionageMissionArray;
typedef CArray<ExperienceLevel, ExperienceLevel&> CExperienceLevelArray;
typedef CArray<Good, Good&> CGoodArray;
typedef CArray<GovernmentType, GovernmentType&> CGovernmentTypeArray;
typedef CArray<Proto, Proto&> CProtoArray;
typedef CArray<Race, Race&> CRaceArray;
typedef CArray<Tech, Tech&> CTechArray;
typedef CArray<TerraformImprovement, TerraformImprovement&> CTerraformImprovementArray;
typedef CArray<TerrainInfo, TerrainInfo&> CTerrainInfoArray;
typedef CArray<WorldSize, WorldSize&> CWorldSizeArray;
typedef CArray<LeaderInfo, LeaderInfo&> CLeaderInfoArray;
typedef CArray<LeaderInfo::FreeUnit, LeaderInfo::FreeUnit&> CFreeUnitArray;
typedef CArray<Continent, Continent&> CContinentArray;

// A list hands a record's owned lists on when it relocates an element; a record that could only
// be copied there would duplicate (and, for clamping copies, change) them on every growth.
static_assert(std::is_nothrow_move_constructible_v<TerrainInfo>);
static_assert(std::is_nothrow_move_constructible_v<Race>);
static_assert(std::is_nothrow_move_constructible_v<GovernmentType>);
static_assert(std::is_nothrow_move_constructible_v<LeaderInfo>);
