add_dependencies(${target} ability_templates)
