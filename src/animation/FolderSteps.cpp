/*
 * Logs a problem with a folder's list, naming the folder's type and its object.
 */
#include "animation/FolderSteps.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TypeInfo.h"

namespace Interactive::Animation {

void ReportList(const Platform::Component& folder, bool& reported, std::string_view problem) {
    if (reported) return;
    // The flag belongs to the calling folder, so a folder with two list problems logs just the
    // first it meets.
    reported = true;
    std::string line(folder.Type().shortName);
    line.append(" on '").append(folder.gameObject().name()).append("': ").append(problem);
    Platform::Log::Write(line);
}

}  // namespace Interactive::Animation
