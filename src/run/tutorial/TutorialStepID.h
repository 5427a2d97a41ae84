#pragma once

// The tutorial's steps. Their numbers are saved: add new ones at the end only.
enum class TutorialStepID {
    Tutorial_Begin, Pick_Pipe_1, Pick_Pipe_2, Reroll, Pick_Pipe_3, Start_Attack, Merge_Pipe_1, Merge_Pipe_2, Merge_Troop,
    Start_Attack_2, Card_Menu, Pick_Card, Upgrade_Card, Back_to_fight, None, Tap_Build, Build_Base, Build_House,
    Build_House2, Build_House3, Start_Attack2, Build_Tower, Build_Tower2, Build_Tower3, Start_Attack3, Equipment_Menu,
    Pick_Item, Equip_Item, Talent_Menu, Learn_Talent,
};
