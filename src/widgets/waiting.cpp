/*
 * Turns the lifetimes of WaitCursor and StoppableTask into UserInteraction's begin/end calls.
 */
#include "widgets/waiting.h"

#include "widgets/user_interaction.h"

void WaitCursor::begin()
{
    m_ui.beginWait();
}

void WaitCursor::end()
{
    m_ui.endWait();
}

// m_wait is declared first, so the busy cursor is on before startTask. Because the destructor body
// runs before the members are destroyed, endTask comes before the cursor's endWait.
StoppableTask::StoppableTask(UserInteraction& ui, const QString& label)
    : m_wait(ui), m_ui(ui), m_progress(ui.startTask(label))
{
}

StoppableTask::~StoppableTask()
{
    m_ui.endTask();
}
