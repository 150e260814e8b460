#pragma once
// What every chapter file the pipeline makes must satisfy, as gtest assertions: chapters
// numbered in order, rings of exactly the quota's sizes in quota order, three words per level
// each traceable from the ring, and no card text (before the first ";") naming its answer.

#include <string>

#include "data/LocationCollection.h"
#include "tools/curation/StemCheck.h"

namespace pipeline {

// Checks the rules above on every level; fullChapters also asks for 9 chapters of 9 levels.
void ExpectSoundChapterFile(const data::LocationCollection& file, bool fullChapters, const std::string& name);

// No card of a level (before its first ";") shares a stem with an answer of that level, its own
// included, and no two answers of a level are of one word family.
void ExpectNoCardGivesAnAnswerAway(const data::LocationCollection& file, const tools::curation::StemCheck& stems,
                                   const std::string& name);

}  // namespace pipeline
