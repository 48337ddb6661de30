/*
 * Holds the child's gender and age group in memory, backed by the user details. The getters go
 * through answer, which reads the stored text only while the copy in memory is empty.
 */
#include "core/Global.h"
#include "core/Singletons.h"
#include "services/UserDetails.h"

namespace plinkwood {

namespace {

// The questionnaire's answers hold for this run before they are saved.
struct Child {
    std::string gender;
    std::string ageGroup;
};

std::string answer(std::string& inMemory, std::string_view key)
{
    // The reference writes a found value back into Child. Empty means unknown, so setting an empty
    // answer makes the next read return the stored one.
    if (inMemory.empty())
        inMemory = userDetails().text(key).value_or("");
    return inMemory;
}

}

void Global::setGender(std::string gender)
{
    singleton<Child>().gender = std::move(gender);
}

void Global::setAgeGroup(std::string ageGroup)
{
    singleton<Child>().ageGroup = std::move(ageGroup);
}

void Global::saveAge_Gender(const std::string& gender, const std::string& ageGroup)
{
    setGender(gender);
    setAgeGroup(ageGroup);
    userDetails().setText("gender", gender);
    userDetails().setText("ageGroup", ageGroup);
    userDetails().flush();
}

std::string Global::getGender()
{
    return answer(singleton<Child>().gender, "gender");
}

std::string Global::getAgeGroup()
{
    return answer(singleton<Child>().ageGroup, "ageGroup");
}

}
